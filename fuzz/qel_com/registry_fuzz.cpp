// Feeds arbitrary text to the registry parser, then checks that what it writes parses
// back to the same registry, and that edits and ProgID lookups on it stay sound.
#include "platform/com/com_host.h"
#include "platform/com/registry_file.h"

#include "platform/codec.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = plat::fromAnsi(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    qcom::RegistryFile reg;
    if (!reg.parse(text)) return 0;

    const QString written = reg.toText();
    qcom::RegistryFile back;
    if (!back.parse(written) || back.toText() != written) abort();
    // The same keys with the same values, not only the same text.
    if (back.keyPaths() != reg.keyPaths()) abort();
    for (const QString& key : reg.keyPaths()) {
        if (back.valueNames(key) != reg.valueNames(key)) abort();
        for (const QString& name : reg.valueNames(key))
            if (back.rawValue(key, name) != reg.rawValue(key, name)) abort();
    }

    // Edits on whatever keys the input had.
    const QStringList keys = reg.keyPaths();
    if (!keys.isEmpty()) {
        const QString key = keys.at(static_cast<qsizetype>(size % static_cast<size_t>(keys.size())));
        reg.setValue(key + QStringLiteral("\\Sub"), QStringLiteral("N\"a\\me"), QStringLiteral("v\\\"al"));
        if (reg.value(key + QStringLiteral("\\Sub"), QStringLiteral("n\"A\\ME")) != QStringLiteral("v\\\"al")) abort();
        reg.removeKeyTree(key);
        if (reg.keyExists(key)) abort();
    }
    for (const QString& key : keys) {
        const QString last = key.section(QLatin1Char('\\'), -1);
        qcom::Guid clsid;
        if (qcom::succeeded(qcom::clsidFromProgId(back, last, &clsid))) {
            QString path;
            (void)qcom::serverPathOfClass(back, clsid, &path);
        }
    }
    return 0;
}
