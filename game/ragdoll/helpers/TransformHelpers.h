#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace wb::game {

/// Bones, depth first, the root first.
using Hierarchy = std::vector<Object*>;

/// A modelling tool may put a name space in front of a bone's name, as in "rig:Hips".
namespace TransformHelpers {

enum class SearchNamespacesMode { Ignore = 0, Respect = 1 };

inline constexpr char defaultNamespaceDelimeter = ':';

Hierarchy GetHierarchy(Object& root, Search search = Search::Active);

/// Bare copies of the active bones, beside the originals and in the same order.
Hierarchy CreateDuplicateHierarchy(Object& root, std::string_view suffix = " (Duplicate)");

/// Null when there is none. Below a root, inactive bones count too.
Object* GetTransformInHierarchy(std::string_view transformName, const Hierarchy& hierarchy,
                                SearchNamespacesMode searchMode = SearchNamespacesMode::Respect,
                                char namespaceDelimeter = defaultNamespaceDelimeter);
Object* GetTransformInHierarchy(std::string_view transformName, Object& root,
                                SearchNamespacesMode searchMode = SearchNamespacesMode::Respect,
                                char namespaceDelimeter = defaultNamespaceDelimeter);

/// These take away, or replace, the first name space only.
void ClearNamespace(Object& bone, char namespaceDelimeter = defaultNamespaceDelimeter);
void ClearNamespace(const Hierarchy& hierarchy, char namespaceDelimeter = defaultNamespaceDelimeter);
void SetNamespace(Object& bone, const std::string& namespaceString,
                  char namespaceDelimeter = defaultNamespaceDelimeter);
void SetNamespace(const Hierarchy& hierarchy, const std::string& namespaceString,
                  char namespaceDelimeter = defaultNamespaceDelimeter);

}  // namespace TransformHelpers
}  // namespace wb::game
