#pragma once

#include <QString>

#include <functional>

namespace platform {

// Messages for the operator from work that ends after the call that began it (a program the
// desktop runs for us failing), or from a service whose callers have no way to report.
// The application sends them to a message box; without a sink they go to the log.
using NoticeSink = std::function<void(const QString& text)>;

void setNoticeSink(NoticeSink sink);
void noticeOperator(const QString& text);

} // namespace platform
