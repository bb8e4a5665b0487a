#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace content {

// Named raw data resources embedded in the program. Names are stored in upper case and a
// lookup ignores case, so "Resource_7" finds "RESOURCE_7". A directory is a folder of the
// Qt resource system, so tests can bring a set of their own beside the book.
class ResourceDirectory
{
public:
    explicit ResourceDirectory(QString root);

    // The resource's bytes, read-only and valid for the whole run; nothing when there is
    // no resource of that name.
    std::optional<QByteArray> find(QStringView name) const;

private:
    QString m_root;
};

// The book's 34 texts, "RESOURCE_1" to "RESOURCE_34".
const ResourceDirectory &bookResources();

} // namespace content
