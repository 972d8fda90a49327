#pragma once

#include <QIcon>

// The program's icon: a small target face, blue outer ring, red rings, gold centre and a
// black X.
QIcon TargetIcon();
