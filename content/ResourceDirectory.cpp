#include "ResourceDirectory.h"

#include <QResource>

namespace content {

ResourceDirectory::ResourceDirectory(QString root)
    : m_root(std::move(root))
{ }

std::optional<QByteArray> ResourceDirectory::find(QStringView name) const
{
    // A resource name is a plain name, never a path into another folder.
    if (name.isEmpty() || name.contains(u'/'))
        return std::nullopt;

    // A folder is valid too, but holds no data.
    const QResource resource(m_root + u'/' + name.toString().toUpper());
    if (!resource.isValid() || resource.data() == nullptr)
        return std::nullopt;

    // The book is embedded uncompressed, so its bytes are used where they lie.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
            static_cast<qsizetype>(resource.size()));
    return resource.uncompressedData();
}

const ResourceDirectory &bookResources()
{
    static const ResourceDirectory book(QStringLiteral(":/rcdata"));
    return book;
}

} // namespace content
