/*
 * Keeps one sink in a function-local static, built on first use; noticeOperator calls it, or logs
 * the text unquoted through qWarning when it is empty.
 */
#include "platform/notices.h"

#include <QDebug>

namespace platform {
namespace {

NoticeSink& sink()
{
    static NoticeSink instance;
    return instance;
}

} // namespace

void setNoticeSink(NoticeSink s)
{
    sink() = std::move(s);
}

void noticeOperator(const QString& text)
{
    if (sink())
        sink()(text);
    else
        qWarning().noquote() << text;
}

} // namespace platform
