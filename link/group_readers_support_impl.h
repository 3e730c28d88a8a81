/*
 * Runs a reader's body and turns a thrown plat::VbError or std::exception into a reported
 * description and a false result.
 */
#pragma once
// Inline part of group_readers_support.h.
#include "link/link_hooks.h"
#include "platform/vb_error.h"

#include <exception>

namespace readers {

template <typename Body>
bool guarded(Body&& body)
{
    try {
        return body();
    } catch (const plat::VbError& e) {
        linkReportError(e.description());
        return false;
    } catch (const std::exception& e) {
        linkReportError(QString::fromLocal8Bit(e.what()));
        return false;
    }
}

} // namespace readers
