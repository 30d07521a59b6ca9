#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace wb::ui::detail {

/// Leans an item to the right. Qt takes a matrix written in QML for a 3D one and draws each such item on its own; items
/// under this one are known to be flat, and share their draw calls.
class Slant : public QQuickTransform {
    Q_OBJECT

    /// Units to the right for each unit above `pivot`, the height that stays in place.
    Q_PROPERTY(float amount MEMBER mAmount NOTIFY changed)
    Q_PROPERTY(float pivot MEMBER mPivot NOTIFY changed)

public:
    Slant() { connect(this, &Slant::changed, this, &Slant::update); }

    void applyTo(QMatrix4x4* matrix) const override {
        QMatrix4x4 shear(1, -mAmount, 0, mAmount * mPivot, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        shear.optimize();
        *matrix *= shear;
    }

Q_SIGNALS:
    void changed();

private:
    float mAmount = 0;
    float mPivot = 0;
};

}  // namespace wb::ui::detail
