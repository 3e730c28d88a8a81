/*
 * Sorts a window's visible labels into group boxes and captions by object name (and, for captions,
 * border style), places each caption on the box whose rectangle holds its centre, and compares
 * that against the expected list. Each mismatch, and each non-empty caption on no box, becomes one
 * "window: ..." line.
 */
#include "app/tests/row_window_test_support.h"

#include "platform/controls/label.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace rowwin {

namespace {

bool isBox(const QLabel* label)
{
    return label->objectName() == QLatin1String("lbl001") || label->objectName() == QLatin1String("lblDisp1");
}

// A group caption: a borderless label of the caption arrays (lblDisp, or the design's
// single labels Label1 .. Label9 of type 0); the bordered ones are header cells.
bool isCaption(const QLabel* label)
{
    const QString name = label->objectName();
    // A plain QLabel fails this cast and so is never a caption; size 6 admits Label1 .. Label9 but
    // not Label10.
    const auto* own = qobject_cast<const ctl::Label*>(label);
    return own && own->borderStyle() == 0 &&
           (name == QLatin1String("lblDisp") || (name.startsWith(QLatin1String("Label")) && name.size() == 6));
}

} // namespace

QStringList captionProblems(QWidget* window, const std::vector<ExpectedCaption>& expected)
{
    QStringList out;
    const QString prefix = window->objectName() + QStringLiteral(": ");
    QList<QLabel*> boxes;
    QList<QLabel*> captions;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Hidden labels count neither as boxes nor as stray captions.
        if (label->isHidden())
            continue;
        if (isBox(label))
            boxes << label;
        else if (isCaption(label))
            captions << label;
    }
    QList<QLabel*> placed;
    for (const ExpectedCaption& e : expected) {
        QLabel* box = nullptr;
        // If several boxes share an Index, the last one found is used.
        for (QLabel* b : boxes)
            if (b->property("Index").toInt() == e.box)
                box = b;
        if (!box)
            continue;   // a group without a visible row has no box
        QList<QLabel*> on;
        // A caption at (10,10) sized 40x12 has its centre at (30,16); it belongs to any box whose
        // rectangle contains that point.
        for (QLabel* c : captions)
            if (box->geometry().contains(c->geometry().center()))
                on << c;
        // Recorded before the checks below, so a caption already reported on a box is not reported
        // again as standing on no box.
        placed << on;
        if (!e.captioned) {
            for (QLabel* c : on)
                out << prefix + QStringLiteral("box %1 carries \"%2\" (%3) but has no caption")
                                    .arg(e.box)
                                    .arg(c->text(), c->objectName());
            continue;
        }
        if (on.size() != 1) {
            out << prefix + QStringLiteral("box %1 carries %2 captions, expected \"%3\"").arg(e.box).arg(on.size()).arg(e.text);
            continue;
        }
        if (on.first()->text() != e.text)
            out << prefix + QStringLiteral("box %1 carries \"%2\", expected \"%3\"").arg(e.box).arg(on.first()->text(), e.text);
    }
    // Empty captions on no box are not reported.
    for (QLabel* c : captions)
        if (!placed.contains(c) && !c->text().isEmpty())
            out << prefix + QStringLiteral("caption \"%1\" (%2) stands on no group box").arg(c->text(), c->objectName());
    return out;
}

} // namespace rowwin
