// The standard and Qt headers nearly every source of ours includes, compiled once per library
// (and once for all tests) instead of once per source. Only outside headers belong here: one of
// ours would make every source rebuild when it changes. X11 and GL headers stay out; their macros
// (None, Bool, Status ...) would reach every source.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QThread>
#include <QWidget>
