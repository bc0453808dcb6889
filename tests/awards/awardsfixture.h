/*
 * Helpers for the award tests write award page files, build records, open pages through the open
 * dialog and select a fixed contact. A page file is plain text with one cell to a line and an
 * empty line after each record. Tests build files with AwardFile and Record, then open them with
 * OpenPage.
 */
#pragma once

#include "doubles/memorypointer.h"

#include "app/programfixture.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform9.h"

#include "awards/awardpage.h"
#include "logpage/selectedcontact.h"
#include "platform/pointer.h"
#include "toolkit/tstringgrid.h"

// The whole program with the pointer held in memory and no contact selected.
class AwardsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Ownership of the double moves to the platform, and the raw pointer is kept to read the
        // area it holds.
        auto p = std::make_unique<platform::MemoryPointer>();
        pointer = p.get();
        platform::installPointer(std::move(p));
        // The selected-contact globals are cleared before Start, so no selection carries over from
        // an earlier test.
        for (QString* value : {&SelectedCallsign, &SelectedBand, &SelectedMode, &SelectedName, &SelectedQth,
                               &SelectedPcTime, &SelectedGmtTime, &SelectedDate})
            value->clear();
        Start();
    }

    void TearDown() override
    {
        // The pointer double is removed only after the program has shut down.
        ProgramTest::TearDown();
        platform::installPointer(nullptr);
    }

    // The award page grid; its cells are addressed column first, then row.
    static TStringGrid& Page() { return *Form17->StringGrid2; }

    // Award records in the page layout, written out by hand: cells one to a line, an empty line
    // after each record, CR LF, Windows-1251.
    static QByteArray AwardFile(const std::vector<QStringList>& records)
    {
        // Each record fills exactly kAwardColumns lines: shorter records are padded with empty
        // cells and longer ones are cut. An empty record therefore writes only empty lines.
        QString text;
        for (const QStringList& record : records) {
            for (int c = 0; c < kAwardColumns; ++c)
                text += (c < record.size() ? record[c] : QString()) + QStringLiteral("\r\n");
            text += QStringLiteral("\r\n");
        }
        return platform::toCp1251(text);
    }

    static QStringList Record(int number, const char* award, const char* callsign, const char* points,
                              const char* needed = "")
    {
        // Gives thirteen cells: number, award, "14", "CW", callsign, five empty cells, points at
        // index 10, one empty cell, and points needed at index 12.
        return {QString::number(number), QString::fromUtf8(award), "14", "CW", QString::fromUtf8(callsign), "", "",
                "", "", "", QString::fromUtf8(points), "", QString::fromUtf8(needed)};
    }

    // Opens a page file through the open dialog.
    static void OpenPage(const char* path)
    {
        // The path is queued before the click so that the open dialog answers with it.
        Responder().files.push_back(QString::fromUtf8(path));
        Form9->SpeedButton6->Click();
    }

    // Fills every selected-contact global with one fixed contact.
    void SelectContact()
    {
        SelectedCallsign = QStringLiteral("UA3AAA");
        SelectedBand = QStringLiteral("14");
        SelectedMode = QStringLiteral("SSB");
        SelectedName = QStringLiteral("Иван");
        SelectedQth = QStringLiteral("Москва");
        SelectedPcTime = QStringLiteral("12:00:01");
        SelectedGmtTime = QStringLiteral("9:00:01");
        SelectedDate = QStringLiteral("01.02.2024");
    }

    platform::MemoryPointer* pointer = nullptr;
};
