// The exported look-ups of a language library. The text table is parsed once, at the
// first look-up: one entry a line, "<id><TAB><text>"; lines starting with "#" and blank
// lines are ignored. In the text "\n" stands for a line break, "\t" for a tab and "\\"
// for one backslash; everything else, leading and trailing blanks included, is kept.
#include "resource_data.h"
#include "resource_interface.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

std::string unescape(const std::string& raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char next = raw[i + 1];
            if (next == 'n') { out += '\n'; ++i; continue; }
            if (next == 't') { out += '\t'; ++i; continue; }
            if (next == '\\') { out += '\\'; ++i; continue; }
        }
        out += raw[i];
    }
    return out;
}

const std::map<int, std::string>& table()
{
    static const std::map<int, std::string> parsed = [] {
        std::map<int, std::string> texts;
        const char* data = reinterpret_cast<const char*>(resourceTableBytes());
        const char* end = data + std::strlen(data);
        const char* line = data;
        while (line < end) {
            const char* eol = static_cast<const char*>(std::memchr(line, '\n', end - line));
            if (!eol)
                eol = end;
            std::string text(line, eol);
            line = eol + 1;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (text.empty() || text[0] == '#')
                continue;
            const std::size_t tab = text.find('\t');
            if (tab == std::string::npos || tab == 0)
                continue;
            char* idEnd = nullptr;
            const long id = std::strtol(text.c_str(), &idEnd, 10);
            if (idEnd != text.c_str() + tab)
                continue;
            texts[static_cast<int>(id)] = unescape(text.substr(tab + 1));
        }
        return texts;
    }();
    return parsed;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const char* qelResourceText(int id)
{
    const auto& texts = table();
    const auto it = texts.find(id);
    return it == texts.end() ? nullptr : it->second.c_str();
}

extern "C" __attribute__((visibility("default"))) bool qelResourceBitmap(int id, const unsigned char** bytes,
                                                                        std::size_t* size)
{
    int count = 0;
    const ResourceBitmap* bitmaps = resourceBitmaps(&count);
    for (int i = 0; i < count; ++i) {
        if (bitmaps[i].id == id && bitmaps[i].bytes) {
            *bytes = bitmaps[i].bytes;
            *size = bitmaps[i].size;
            return true;
        }
    }
    return false;
}
