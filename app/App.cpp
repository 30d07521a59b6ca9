#include "app/App.h"

#include "engine/core/Template.h"

namespace wb::app {

void Start() { Template("Scenes/Boot").Instantiate(); }

}  // namespace wb::app
