// SPDX-License-Identifier: MIT
#include "runtime/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Aliases and substitution names are looked up without regard to case, as
// device family names are.
QString key(QString const& name)
{
    return name.trimmed().toCaseFolded();
}

struct Registry {
    QHash<QString, QString> families;      // alias key -> loaded family
    QHash<QString, QString> substitutions; // name key -> alias
    QHash<QString, QString> loaded;        // resource -> loaded family, so a file loads once
    QString fallback;                      // alias
    QStringList letterFallbacks;           // aliases
    QString firstFamily;                   // the first face loaded, while no fallback is set
};

Registry& registry()
{
    static Registry r;
    return r;
}

// The family of an alias, following substitutions; empty when unknown.
QString lookUp(QString const& alias)
{
    auto const& r = registry();
    QString k = key(alias);
    // A chain of substitutions is short; the bound only guards against a
    // name that was made to stand in for itself.
    for (int hops = 0; hops < 8; ++hops) {
        if (auto it = r.families.constFind(k); it != r.families.constEnd())
            return *it;
        auto sub = r.substitutions.constFind(k);
        if (sub == r.substitutions.constEnd())
            return {};
        k = key(*sub);
    }
    return {};
}

QString fallbackFamily()
{
    auto const& r = registry();
    if (QString f = lookUp(r.fallback); !f.isEmpty())
        return f;
    // Without a fallback, any carried face is better than a device font.
    return r.firstFamily;
}

}

bool Fonts::registerEmbedded(QString const& resource, QString const& alias)
{
    auto& r = registry();
    QString family = r.loaded.value(resource);
    if (family.isEmpty()) {
        // A font stored uncompressed is handed over where it lies in the
        // binary: Qt would otherwise read a copy of it into memory, and the
        // emoji alone are megabytes.
        QResource const stored(resource);
        int const id = stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression && stored.data()
            ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(reinterpret_cast<char const*>(stored.data()), stored.size()))
            : QFontDatabase::addApplicationFont(resource);
        if (id < 0)
            return false;
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return false;
        family = families.first();
        r.loaded.insert(resource, family);
    }
    // The regular and bold files of one face register under one alias; the
    // first to arrive names the family, and weights pick the file.
    QString k = key(alias);
    if (!r.families.contains(k))
        r.families.insert(k, family);
    if (r.firstFamily.isEmpty())
        r.firstFamily = family;
    return true;
}

void Fonts::addSubstitution(QString const& name, QString const& alias)
{
    if (key(name) == key(alias))
        return;
    registry().substitutions.insert(key(name), alias);
}

void Fonts::setFallback(QString const& alias)
{
    registry().fallback = alias;
}

void Fonts::setLetterFallbacks(QStringList const& aliases)
{
    registry().letterFallbacks = aliases;
}

QString Fonts::embeddedFamily(QString const& alias)
{
    QString f = lookUp(alias);
    return f.isEmpty() ? fallbackFamily() : f;
}

QString Fonts::deviceFamily(QString const& name)
{
    // Only families the database lists count: QFontDatabase::hasFamily()
    // would also accept fontconfig's aliases, which stand in another face
    // for the one asked for.
    QString wanted = name.trimmed();
    if (!wanted.isEmpty()) {
        QStringList const families = QFontDatabase::families();
        for (QString const& f : families)
            if (f.compare(wanted, Qt::CaseInsensitive) == 0)
                return f;
    }
    return fallbackFamily();
}

QString Fonts::family(QString const& name, FontSource source)
{
    return source == FontSource::Embedded ? embeddedFamily(name) : deviceFamily(name);
}

QFont Fonts::font(TextFormat const& format, FontSource source)
{
    QFont f;
    QStringList families { family(format.font, source) };
    for (QString const& alias : registry().letterFallbacks)
        if (QString const fallback = lookUp(alias); !fallback.isEmpty() && !families.contains(fallback))
            families << fallback;
    f.setFamilies(families);
    double size = std::isfinite(format.size) ? std::clamp(format.size, 1.0, 4096.0) : 12.0;
    f.setPixelSize(static_cast<int>(std::lround(size)));
    f.setWeight(format.bold ? QFont::Bold : QFont::Normal);
    f.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    f.setKerning(true);
    // Unhinted outlines keep glyph advances the same at every device scale,
    // so a line breaks at the same word on every screen.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}
