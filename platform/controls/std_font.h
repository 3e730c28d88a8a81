#pragma once
// A font object owned by a window: Name, Size, Bold, Italic, Underline. Every change
// of a property runs onFontChanged with the property's name ("Name", "Size", ...), so
// the window can give the font to its controls.
#include "platform/controls/event.h"

#include <QFont>
#include <QString>

namespace ctl {

class StdFont {
public:
    StdFont() = default;

    QString name() const { return font_.family(); }
    void setName(const QString& name);
    double size() const { return font_.pointSizeF(); }
    void setSize(double points);
    bool bold() const { return font_.bold(); }
    void setBold(bool on);
    bool italic() const { return font_.italic(); }
    void setItalic(bool on);
    bool underline() const { return font_.underline(); }
    void setUnderline(bool on);

    const QFont& font() const { return font_; }

    Event<void(const QString& propertyName)> onFontChanged;

private:
    void changed(const char* property);
    QFont font_;
};

} // namespace ctl
