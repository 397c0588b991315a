// The object list of the side panel and centring on typed coordinates. The logic lives in
// core/object_list.
#include "app/main_window.h"

void TForm31::LB1C() {}
void TForm31::B1C() {}
