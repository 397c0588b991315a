#pragma once
#include <Qt>

// The widths of the side panel, in pixels: narrow for the page of the bodies (129 pixels still
// hold the tab "Himmelskörper" unshortened, and the page widens to hold its object classes
// whole, "Nebel, Haufen" with its check box, in the font in use), wider for the page
// "Heute Nacht" and its table.
constexpr int kSidePanelWidth = 129;
constexpr int kTonightPanelWidth = 270;

// What an entry of the object list added by the search holds beside its text.
constexpr int kSkyObjectRole = Qt::UserRole + 1; // true for a hit of the search
constexpr int kRaRole = Qt::UserRole + 2;        // hours, the catalogue's frame (a body: where it stands now)
constexpr int kDecRole = Qt::UserRole + 3;       // degrees
constexpr int kBodyRole = Qt::UserRole + 4;      // the Body's number for a body, else -1
