/*
 * Finds one object by name or creates it on first need, and keeps it across scenes for later
 * calls.
 */
#include "game/shell/InterfaceUtility.h"

namespace wb::game {

Object& InterfaceUtility::GetInterfaceUtilityParent() {
    constexpr char kName[] = "InterfaceUtility";
    if (Object* existing = Object::FindByName(kName)) return *existing;
    Object& created = Object::Create(kName);
    created.KeepAcrossScenes();
    return created;
}

}  // namespace wb::game
