/*
 * Provides print surfaces that draw nothing: each call a surface gets is appended as a line of
 * text to the owner's ops list, so a test compares the printout as strings. surface() records the
 * target first, either "pdf:" plus the PDF path or else the printer name. choosePrinter counts its
 * calls and returns the preset choice. Each surface holds a reference to its MemoryPrinting, which
 * must outlive it.
 */
#include "doubles/memoryprinting.h"

namespace platform {

namespace {

class RecordingSurface : public PrintSurface {
public:
    explicit RecordingSurface(MemoryPrinting& owner) : owner_(owner) {}

    bool beginJob(const QString& title, QString*) override
    {
        printing_ = true;
        owner_.ops << QStringLiteral("begin ") + title;
        return true;
    }
    // The "end" line is logged and printing cleared before failEnd is checked, so a failed end
    // still leaves the job closed.
    bool endJob(QString* errorText) override
    {
        printing_ = false;
        owner_.ops << QStringLiteral("end");
        if (owner_.failEnd.isEmpty())
            return true;
        if (errorText)
            *errorText = owner_.failEnd;
        return false;
    }
    bool printing() const override { return printing_; }
    int pageHeight() const override { return owner_.pageHeightUnits; }
    int pageWidth() const override { return owner_.pageWidthUnits; }
    void newPage() override { owner_.ops << QStringLiteral("page"); }
    void setFont(const QString& family, int size, bool bold, bool underline) override
    {
        // An empty string fills each unused flag, so size 10 bold without underline logs "font
        // Sans 10 bold" for the family Sans.
        owner_.ops << QStringLiteral("font %1 %2%3%4")
                          .arg(family)
                          .arg(size)
                          .arg(bold ? QStringLiteral(" bold") : QString())
                          .arg(underline ? QStringLiteral(" underline") : QString());
    }
    void textOut(int x, int y, const QString& text) override
    {
        owner_.ops << QStringLiteral("text %1,%2 %3").arg(x).arg(y).arg(text);
    }
    void textRect(const QRect& clip, int x, int y, const QString& text) override
    {
        // The clip is logged as left, top, right, bottom with right as left plus width, so
        // QRect(10,20,30,40) logs [10,20,40,60].
        owner_.ops << QStringLiteral("text %1,%2 [%3,%4,%5,%6] %7")
                          .arg(x)
                          .arg(y)
                          .arg(clip.left())
                          .arg(clip.top())
                          .arg(clip.left() + clip.width())
                          .arg(clip.top() + clip.height())
                          .arg(text);
    }
    void line(int x1, int y1, int x2, int y2) override
    {
        owner_.ops << QStringLiteral("line %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
    }

private:
    MemoryPrinting& owner_;
    bool printing_ = false;
};

} // namespace

QString MemoryPrinting::choosePrinter(const QString&)
{
    ++dialogCalls;
    return dialogChoice;
}

std::unique_ptr<PrintSurface> MemoryPrinting::surface(const QString& printerName, const QString& pdfHostPath)
{
    // For example, printer P with PDF path /tmp/x.pdf records "pdf:/tmp/x.pdf", and an empty PDF
    // path records "P".
    lastTarget = pdfHostPath.isEmpty() ? printerName : QStringLiteral("pdf:") + pdfHostPath;
    return std::make_unique<RecordingSurface>(*this);
}

} // namespace platform
