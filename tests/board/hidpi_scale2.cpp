#include <QByteArray>
#include <QtGlobal>

// Set before the test main creates the application.
namespace {
const bool scaled = qputenv("QT_SCALE_FACTOR", QByteArray("2"));
} // namespace
