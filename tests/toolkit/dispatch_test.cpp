/*
 * Checks that Dispatch runs a handler, catches whatever it throws and reports it exactly once
 * through the recording responder, as an error box captioned with the application's title.
 */
#include "toolkit/dispatch.h"
#include "toolkit/sysutils.h"
#include "toolkit/tapplication.h"

#include "support/recordingresponder.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

// What escapes a handler reaches the default handler, which speaks the program's language.
TEST(Dispatch, AnExceptionFromAHandlerIsShownInRussian)
{
    TApplication app;
    app.SetTitle(QStringLiteral("Аппаратный журнал TRV..."));
    // A conversion error keeps its message with a full stop added, std::bad_alloc gets a fixed
    // text, std::out_of_range gets the internal-error text followed by its what(), and a thrown
    // int gives the unknown-error text.
    const struct {
        std::function<void()> handler;
        QString text;
    } cases[] = {
        {[] { throw EConvertError(QStringLiteral("'12a' - недопустимое целое число")); },
         QStringLiteral("'12a' - недопустимое целое число.")},
        {[] { throw std::bad_alloc(); }, QStringLiteral("Недостаточно памяти.")},
        {[] { throw std::out_of_range("vector::_M_range_check"); },
         QStringLiteral("Внутренняя ошибка программы: vector::_M_range_check.")},
        {[] { throw 42; }, QStringLiteral("Неизвестная ошибка.")},
    };
    for (const auto& c : cases) {
        // The responder is shared by all cases, so it is emptied first and only this handler's box
        // is counted.
        Responder().Clear();
        Dispatch(c.handler);
        ASSERT_EQ(Responder().boxes.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(Responder().boxes[0].text, c.text);
        EXPECT_EQ(Responder().boxes[0].caption, QStringLiteral("Аппаратный журнал TRV..."));
        EXPECT_EQ(Responder().boxes[0].Icon(), MB_ICONERROR);
    }
}
