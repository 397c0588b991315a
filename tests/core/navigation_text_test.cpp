// The status line's text and the search's folding of names.
#include "core/search.h"
#include "core/status_line.h"

#include <gtest/gtest.h>

TEST(StatusLineText, ShowsTheCentreAsTheSkyPointItShowsWithZoomLimitAndPointer)
{
    struct Case { double ra, dec, zoom, mag; bool pointer; double pointerRa, pointerDec; const char* text; };
    const Case cases[] = {
        {0, 0, 1.25, 6, false, 0, 0, "Mitte: α 0h0'0\"  δ 0°0'0\"    Zoom 1,25    Sterne bis 6,0 mag"},
        {-10, 45.5, 11.6375, 0, false, 0, 0, "Mitte: α 23h20'0\"  δ 45°30'0\"    Zoom 11,64    Sterne bis 0,0 mag"},
        {30, 100, 0.5, 7, false, 0, 0, "Mitte: α 14h0'0\"  δ 80°0'0\"    Zoom 0,50    Sterne bis 7,0 mag"},
        {1e9 + 15, -10, 2, 6, true, 5.5, -5.25,
         "Mitte: α 19h40'0\"  δ -10°0'0\"    Zoom 2,00    Sterne bis 6,0 mag    Zeiger: α 5h30'0\"  δ -5°15'0\""},
    };
    for (const Case& c : cases) {
        ChartState state;
        state.centreRa = c.ra;
        state.centreDec = c.dec;
        state.zoom = c.zoom;
        state.magLimit = c.mag;
        EXPECT_EQ(StatusLineText(state, c.pointer, c.pointerRa, c.pointerDec), c.text);
    }
}

TEST(FoldForSearch, IgnoresCaseAndAccents)
{
    EXPECT_EQ(FoldForSearch("Beteigeuze"), "beteigeuze");
    EXPECT_EQ(FoldForSearch("WEGA"), "wega");
    EXPECT_EQ(FoldForSearch("Phönix"), "phonix");
    EXPECT_EQ(FoldForSearch("Großer Bär"), "grosser bar");
    EXPECT_EQ(FoldForSearch("Ý Çé"), "y ce");
    EXPECT_TRUE(MatchesSearch("Beteigeuze", "beteig"));
    EXPECT_TRUE(MatchesSearch("Krüger 60", "KRUGER"));
    EXPECT_FALSE(MatchesSearch("Wega", "weg a"));
    EXPECT_TRUE(MatchesSearch("Wega", ""));
    // A broken UTF-8 byte at the end is compared as it stands, never read past.
    EXPECT_EQ(FoldForSearch(std::string("ab\xC3")), std::string("ab\xC3"));
}
