#pragma once
// The toolbar images, drawn by code so they stay crisp at any screen scale.
// Named images: "_09" zoom in, "_10" zoom out, "_1r" side panel closed (show it), "_1h" side
// panel open (hide it), "_02", "_03", "_04" for the hidden print/save/copy buttons; the other
// buttons use their own names ("S23" left ... "S4" year animation). An unknown name gives a
// null icon.

#include <QIcon>
#include <QString>

QIcon ToolbarImage(const QString& name);
