#pragma once

#include <string_view>
#include <vector>

#include <QQuickItem>

#include "engine/core/Object.h"

/// What a player can see in the window, for `ScreenDriver`.
namespace wb::test::sight {

/// Every object of that path in tree order, the shown ones first.
std::vector<Object*> Matches(std::string_view path);

/// Null for an object without a widget.
QQuickItem* ItemOf(const Object& object);

bool IsShown(const Object& object);

/// The items within `root` whose text is in sight, in the order of their views; front-most canvas first.
std::vector<QQuickItem*> Texts(QQuickItem& root);
std::string TextOf(const QQuickItem& item);

/// The texts in sight that are painted past the edge of what clips them, as a row too wide for its card is.
std::vector<QQuickItem*> TextsPastTheirEdge(QQuickItem& root);

/// The items within `root` that a tap at their centre goes to.
std::vector<QQuickItem*> Controls(QQuickItem& root);

/// Whether a tap at its centre reaches it, something in it, or the control that it is part of.
bool IsReachable(const QQuickItem& item);

}  // namespace wb::test::sight
