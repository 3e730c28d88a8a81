#include "link/program_link.h"

#include "link/link_parts.h"
#include "link/link_state.h"

#include <QtGlobal>
#include <algorithm>

namespace {
// The links that live, in the order they were made.
std::vector<lnk::ProgramLink*>& livingLinks()
{
    static std::vector<lnk::ProgramLink*> links;
    return links;
}
} // namespace

lnk::ProgramLink::ProgramLink(plat::SerialPort& port, const LinkServices& services)
    : port_(port), services_(services)
{
    livingLinks().push_back(this);
}

lnk::ProgramLink::~ProgramLink()
{
    std::vector<ProgramLink*>& links = livingLinks();
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
    // The port goes with its link: a later exchange finds the link closed. A link made
    // over the same port while this one lived keeps it.
    const bool portKept = std::any_of(links.begin(), links.end(), [this](const ProgramLink* link) {
        return &link->port_ == &port_;
    });
    if (gObjComm == &port_ && !portKept)
        gObjComm = nullptr;
}

lnk::ProgramLink* lnk::programLinkIfMade()
{
    const std::vector<ProgramLink*>& links = livingLinks();
    return links.empty() ? nullptr : links.back();
}

lnk::ProgramLink& lnk::programLink()
{
    const std::vector<ProgramLink*>& links = livingLinks();
    if (links.empty())
        qFatal("a link routine ran before the program made its link (lnk::ProgramLink)");
    return *links.back();
}
