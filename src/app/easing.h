#pragma once

#include <QString>
#include <QStringList>

// The player's transition curves, ported from its script so that the desktop program can draw them
// (transition icons, rotation preview). A test samples both and compares them.
namespace Easing {

// The 41 curve names: "linear", then easeIn, easeOut, easeInOut and easeOutIn of each family.
QStringList names();

// The curve's progress at t in [0, 1]; false when name is not one of names() (exact case).
bool value(const QString& name, double t, double* result);

} // namespace Easing
