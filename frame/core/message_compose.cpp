#include "frame/core/message_compose.h"

#include "frame/core/common_helpers.h"
#include "lang/message_ids.h"

namespace {
const QString kNl = QStringLiteral("\n");
const QString kBlank = QStringLiteral(" ");
} // namespace

ComposedMessage core::composeMessage(long id, const QString& i1, const QString& i2, const QString& i3,
                                  const MessageTexts& texts)
{
    const auto t = [&](long n) { return texts.language(n); };
    const auto tt = [&](long n) { return core::trimSpaces(texts.language(n)); };
    const QString title = texts.own(1);
    const bool i2Given = !core::trimSpaces(i2).isEmpty();
    // "min ... max" of the range messages: " I1 " to " I2 ".
    const auto range = [&]() { return kBlank + i1 + kBlank + tt(440) + kBlank + i2 + kBlank + tt(441); };
    const auto stepLine = [&]() { return tt(442) + kBlank + i3 + kBlank + tt(443); };

    ComposedMessage m;
    m.title = title;
    if (id <= 0) {
        m.text = i1;
        return m;
    }
    switch (id) {
    case 20501:
        m.text = t(20501) + kNl + QStringLiteral("Catg  : ") + i1 + kNl + QStringLiteral("Unit   : ") + i2 + kNl +
                 QStringLiteral("Parm  : ") + i3;
        break;
    case 434:
        m.text = t(434) + kNl + t(634) + i1 + t(635) + i2;
        // The file and why it could not be written, when the caller knows them.
        if (!i3.isEmpty())
            m.text += kNl + i3;
        break;
    case 432:
        m.text = title + t(432) + kNl + t(510) + i1 + t(511) + i2;
        if (i2Given)
            m.text += kNl + i2;
        break;
    case 512:
        m.text = title + t(432) + kNl + t(636) + i1 + kNl + t(633) + i2;
        if (i2Given)
            m.text += kNl + i2;
        break;
    case 401:
        m.text = t(401) + kNl + t(402) + core::trimSpaces(i1) + t(403) + kNl;
        if (i2Given)
            m.text += kNl + i2;
        break;
    case 403:
        m.text = t(401) + kNl + t(637) + t(633) + core::trimSpaces(i1) + t(638) + kNl;
        if (i2Given)
            m.text += kNl + i2;
        break;
    case 402:
        m.text = t(401) + kNl + t(636) + core::trimSpaces(i1) + kNl + t(633) + core::trimSpaces(i2) + kNl;
        if (i2Given)
            m.text += kNl + i2;
        break;
    case 404:
        if (i1 == t(410)) {
            m.show = false;
            return m;
        }
        m.text = i1 + kNl + tt(404) + title + t(405) + kNl;
        break;
    case 413:
        m.text = t(413) + core::trimSpaces(i1) + t(414);
        break;
    case 470:
    case 326:
        m.text = title + t(id);
        break;
    case 489:
    case 30000:
    case 30002:
        // Only the start shows them, and it ends after them.
        m.text = t(id) + kNl + title + t(326);
        break;
    case msg::kStartCannotGoOn:
        // What came back, when known, then that the program ends.
        m.text = t(id) + kNl + (i1.isEmpty() ? QString() : i1 + kNl) + title + t(326);
        break;
    case 490:
        m.text = t(490) + title + t(491) + kNl + kNl + t(492) + kNl + t(493) + kNl + t(494) + title + t(495);
        break;
    case 496:
        m.text = t(496) + title + t(497) + kNl + kNl + t(498) + kNl + title + t(499) + kNl + t(500) + kNl +
                 t(501) + kNl + t(502);
        break;
    case 505:
        m.text = t(504) + kNl + kNl + texts.firmAmpLine + kNl + texts.firmIfuLine + kNl + kNl + title + t(506) +
                 kNl + t(507) + kNl + t(508);
        break;
    case 30575:
        // The offer's lines, then why the update cannot run on this system.
        m.text = t(504) + kNl + kNl + texts.firmAmpLine + kNl + texts.firmIfuLine + kNl + kNl + t(30575).arg(i1);
        break;
    case 513:
        m.text = t(513) + kNl + texts.own(9906);
        break;
    case 472:
    case 474:
    case 487:
    case 527:
        m.text = t(id) + kNl + t(id + 1);
        break;
    case 485:
    case 526:
        // A file that could not be written: the file and the system's reason, when given.
        m.text = id == 485 ? t(485) + kNl + t(486) : t(526);
        if (!i1.isEmpty())
            m.text += kNl + t(1981) + i1;
        if (!i2.isEmpty())
            m.text += kNl + t(1982) + i2;
        break;
    case 320:
        m.text = t(320) + kNl + t(321);
        break;
    case 461:
        // The field whose entry is refused, when the caller names it.
        m.text = t(461) + (i1.isEmpty() ? QString() : kNl + t(msg::kFieldLabel) + i1) + kNl + t(462) + kNl + t(463);
        break;
    case 482:
        m.text = t(482) + kNl + t(483) + kNl + t(484) + QStringLiteral("\"");
        break;
    case 435:
    case 436:
    case 437:
        m.text = texts.checkContext + t(id);
        break;
    case 439: {
        // The text's own trailing blank is dropped: the range brings its blank.
        QString head = t(439);
        while (head.endsWith(QLatin1Char(' ')))
            head.chop(1);
        m.text = texts.checkContext + head + range();
        break;
    }
    case 442:
        m.text = tt(439) + range() + kNl + stepLine();
        break;
    case 447:
    case 451:
    case 455:
    case 459:
        m.text = t(id) + range() + kNl + stepLine();
        break;
    case 464:
    case 469:
        m.text = t(id) + range();
        if (!i3.isEmpty())
            m.text += kNl + i3;
        break;
    case 303:
        m.text = t(303) + i1 + t(304);
        break;
    case 30570:
        m.text = t(303) + i1 + t(30570);
        break;
    case 305:
        m.text = t(305) + i1 + t(306);
        break;
    case 309:
        m.text = t(309) + kNl + t(2210) + i1 + kNl + t(2211) + i2;
        break;
    case 319:
        m.text = i1 + t(319);
        break;
    case 1620:
        m.text = t(1627) + t(1620);
        break;
    case 30100:
        m.text = t(30100) + kNl + i1 + kNl;
        // How far the work under way went when the line was lost, when it says.
        if (i2Given)
            m.text += i2 + kNl;
        m.text += t(30101);
        break;
    case 30102:
    case 30121:
    case 1935:
    case 1994:
    case 1995:
    case 1996:
    case 1997:
    case 1998:
    case 1999:
    case 11816:
        m.text = t(id) + kNl + i1;
        break;
    case 11815:
        // The output number ends the sentence's own line ("OUTNo: 50").
        m.text = t(id) + QStringLiteral(" ") + i1;
        break;
    case 1155: {
        QString text = t(1155);
        const qsizetype at = text.indexOf(QStringLiteral("99"));
        if (at >= 0)
            text.replace(at, 2, i1);
        m.text = text;
        break;
    }
    default:
        m.text = t(id);
        break;
    }
    return m;
}
