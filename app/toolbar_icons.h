#pragma once
// The toolbar images, drawn by code so they stay crisp at any screen scale.
// Named images: "zoomInImage", "zoomOutImage", "showPanelImage" (the side panel is closed),
// "hidePanelImage" (it is open), "printImage", "saveImage", "copyImage"; the other buttons' images
// go by the buttons' names ("panLeftButton" ... "yearAnimationButton"). An unknown name gives a
// null icon.

#include <QIcon>
#include <QString>

QIcon ToolbarImage(const QString& name);
