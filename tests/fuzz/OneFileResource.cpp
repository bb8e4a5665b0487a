#include "OneFileResource.h"

#include <QResource>
#include <QtEndian>

namespace {

// The hash the resource system sorts and finds names by.
quint32 nameHash(const QString &name)
{
    quint32 h = 0;
    for (const QChar c : name) {
        h = (h << 4) + c.unicode();
        h ^= (h & 0xf0000000) >> 23;
        h &= 0x0fffffff;
    }
    return h;
}

void put16(QByteArray &out, quint16 value)
{
    const quint16 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 2);
}

void put32(QByteArray &out, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 4);
}

} // namespace

OneFileResource::OneFileResource(const QString &name, QByteArrayView bytes)
{
    constexpr quint32 HeaderSize = 20;
    constexpr quint32 NodeSize = 14;
    constexpr quint32 TreeOffset = HeaderSize;
    constexpr quint32 NamesOffset = TreeOffset + 2 * NodeSize;
    const auto namesSize = quint32(2 + 4 + 2 * name.size());
    const quint32 dataOffset = NamesOffset + namesSize;

    m_image.append("qres", 4);
    put32(m_image, 1);
    put32(m_image, TreeOffset);
    put32(m_image, dataOffset);
    put32(m_image, NamesOffset);

    // The root folder: one child, node 1.
    put32(m_image, 0);
    put16(m_image, 0x02);
    put32(m_image, 1);
    put32(m_image, 1);
    // The file: its name at the start of the names, its data at the start of the data,
    // for any territory and the C locale, which every lookup falls back to.
    put32(m_image, 0);
    put16(m_image, 0x00);
    put16(m_image, 0);
    put16(m_image, 1);
    put32(m_image, 0);

    put16(m_image, quint16(name.size()));
    put32(m_image, nameHash(name));
    for (const QChar c : name)
        put16(m_image, c.unicode());

    put32(m_image, quint32(bytes.size()));
    m_image.append(bytes);

    QResource::registerResource(reinterpret_cast<const uchar *>(m_image.constData()), mapRoot());
}

OneFileResource::~OneFileResource()
{
    QResource::unregisterResource(reinterpret_cast<const uchar *>(m_image.constData()), mapRoot());
}
