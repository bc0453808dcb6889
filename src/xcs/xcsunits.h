#pragma once

#include <QString>
#include <mutex>

class QWidget;

// The library's start-up, in its units' order: version and paths, the monitors' locks, the
// layered-window call and the colour names, then "TaskbarCreated" and the component classes.
// The program runs it once before its windows and the shut-down at its end.
void xcsStartUnits(const QString& programFile);
void xcsEndUnits();

// Held while a monitor's settings are read or changed.
std::mutex& xcsFolderMonitorLock();
std::mutex& xcsRegistryMonitorLock();

// The message number of "TaskbarCreated", 0 before the start-up.
unsigned xcsTaskbarCreatedMessage();

// The layered-window call, or none where the system lacks it (and before the start-up).
using TxcsLayeredWindowCall = void (*)(QWidget* window, int alpha);
TxcsLayeredWindowCall xcsLayeredWindowCall();
