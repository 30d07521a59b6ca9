#include "engine/core/Object.h"

namespace wb::game {
namespace {

/// Lets a scene keep one of its objects for the rest of the run.
class KSDontDestroyOnLoad : public Component {
    void OnCreated() override { Owner().KeepAcrossScenes(); }
};

}  // namespace

WB_REGISTER_COMPONENT(KSDontDestroyOnLoad);

}  // namespace wb::game
