#pragma once

// Panels and group boxes add nothing to Qt's frames: a child's position is
// already measured from its parent's outer corner.

#include <QFrame>
#include <QGroupBox>

using TObject = QObject;
using TPanel = QFrame;
using TGroupBox = QGroupBox;
