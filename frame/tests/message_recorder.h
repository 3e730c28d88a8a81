#pragma once
// Records the message boxes and error reports of the code under test. Until the
// frame's message functions are linked, the tests use small stand-ins of them (weak
// definitions in common_helpers_test.cpp) that record their arguments here; once the
// real functions are linked, their boxes land in the scripted message-box service that
// begin() installs. The counts below cover both.
#include "platform/message_box.h"

#include <QList>
#include <QString>

struct MessageRecorder {
    QList<long> boxIds;        // stand-in of fnkMessageBox: ids and styles
    QList<long> boxStyles;
    QList<QString> errors;     // stand-in of subReportError
    plat::ScriptedMessageBoxes boxes;

    void begin()
    {
        boxIds.clear();
        boxStyles.clear();
        errors.clear();
        boxes.clear();
        plat::setMessageBoxService(&boxes);
    }
    void end() { plat::setMessageBoxService(nullptr); }

    // Error reports seen (each real report shows one box).
    qsizetype errorCount() const { return errors.size() + boxes.shown().size(); }
    // Message boxes seen, with the icon each would carry.
    qsizetype boxCount() const { return boxIds.size() + boxes.shown().size(); }
    plat::MbIcon boxIcon(qsizetype i) const
    {
        if (i < boxStyles.size()) {
            const long icon = boxStyles[i] & 0x70;
            return icon == 16 ? plat::MbIcon::Error
                 : icon == 48 ? plat::MbIcon::Warning
                 : icon == 64 ? plat::MbIcon::Information
                 : icon == 32 ? plat::MbIcon::Question
                              : plat::MbIcon::None;
        }
        return boxes.shown()[i - boxStyles.size()].icon;
    }
};

MessageRecorder& messageRecorder();
