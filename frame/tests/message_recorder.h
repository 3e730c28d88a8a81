#pragma once
// Records the message boxes and error reports of the code under test. Until the
// frame's message functions exist, the tests link small stand-ins of them (weak
// definitions in common_helpers_test.cpp) that record here instead of showing boxes.
#include <QString>
#include <QList>

struct MessageRecorder {
    QList<long> boxIds;
    QList<long> boxStyles;
    QList<QString> errors;

    void clear()
    {
        boxIds.clear();
        boxStyles.clear();
        errors.clear();
    }
};

MessageRecorder& messageRecorder();
