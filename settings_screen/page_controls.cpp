/*
 * Keeps a page model's controls as plain state in maps keyed by declared name, filled by add()
 * from the control table rows. Page code, the binder and tests look controls up here by name, and
 * an unknown name throws std::logic_error. Row marking and language texts are passed to the host
 * when there is one; without a host, marks are dropped and texts are empty.
 */
#include "settings_screen/page_controls.h"

#include <stdexcept>

namespace cfgscr {

namespace {

// Throws rather than inserting, so a wrong name fails at once instead of creating an empty
// control. The message names the kind and the name.
template <class Map>
auto& find(Map& map, const QString& name, const char* kind)
{
    auto it = map.find(name);
    if (it == map.end())
        throw std::logic_error(std::string("settings window has no ") + kind + " " + name.toStdString());
    return it->second;
}

template <class Map>
QStringList keysOf(const Map& map)
{
    QStringList out;
    // The names come out in the map's order, sorted by QString comparison.
    for (const auto& [name, state] : map)
        out << name;
    return out;
}

} // namespace

void PageControls::add(const ControlRow& row)
{
    const QString name = QString::fromLatin1(row.name);
    switch (row.kind) {
    // emplace does not replace an existing entry, so a name added twice keeps its first state.
    case ControlKind::Control: ctls_.emplace(name, CtlState{}); break;
    case ControlKind::Text: {
        texts_.emplace(name, TextState{});
        std::vector<QString>& list = companions_[name];
        for (CtlName companion : row.companions)
            list.push_back(companion.str());
        break;
    }
    case ControlKind::Option: options_.emplace(name, OptionGroup(row.indexes)); break;
    case ControlKind::Combo: break;
    }
}

CtlState& PageControls::c(const QString& name)
{
    // Text boxes are searched first. Returning a TextState as a CtlState& compiles only because
    // TextState derives from CtlState.
    auto it = texts_.find(name);
    if (it != texts_.end())
        return it->second;
    return find(ctls_, name, "control");
}
TextState& PageControls::t(const QString& name)
{
    return find(texts_, name, "text box");
}
OptionGroup& PageControls::o(const QString& name)
{
    return find(options_, name, "option array");
}
const CtlState& PageControls::c(const QString& name) const
{
    // The const overloads reuse the non-const lookup, which only finds and throws, never inserts,
    // so the maps are left unchanged.
    return const_cast<PageControls*>(this)->c(name);
}
const TextState& PageControls::t(const QString& name) const
{
    return const_cast<PageControls*>(this)->t(name);
}
const OptionGroup& PageControls::o(const QString& name) const
{
    return const_cast<PageControls*>(this)->o(name);
}
QStringList PageControls::ctlNames() const
{
    return keysOf(ctls_);
}
QStringList PageControls::textNames() const
{
    return keysOf(texts_);
}
QStringList PageControls::optionNames() const
{
    return keysOf(options_);
}

// Without a host the mark is dropped.
void PageControls::mark(int row, bool changed) const
{
    if (host_)
        host_->paintRow(row, changed);
}

QString PageControls::text(long id) const
{
    return host_ ? host_->text(id) : QString();
}

} // namespace cfgscr
