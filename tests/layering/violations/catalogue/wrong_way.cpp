// A catalogue reader that uses Qt.
#include <QtCore/QByteArray>
#include <zlib.h>
