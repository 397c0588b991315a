// Sternkarte: an interactive star chart with a German user interface.

#include "app/startup.h"

int main(int argc, char** argv)
{
    return SternkarteMain(argc, argv);
}
