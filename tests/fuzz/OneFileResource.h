#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A resource of one named file, registered with Qt's resource system for as long as the
// object lives, so that bytes made at run time are found by name like embedded ones.
// Written in the resource compiler's format, version 1: a header, a tree of two nodes
// (the root folder and the file), the file's name and its data.
class OneFileResource
{
public:
    OneFileResource(const QString &name, QByteArrayView bytes);
    ~OneFileResource();

    OneFileResource(const OneFileResource &) = delete;
    OneFileResource &operator=(const OneFileResource &) = delete;

    // The folder that holds the file, for a ResourceDirectory.
    QString root() const { return QStringLiteral(":") + mapRoot(); }

private:
    static QString mapRoot() { return QStringLiteral("/own"); }

    QByteArray m_image;
};
