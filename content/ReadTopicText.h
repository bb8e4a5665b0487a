#pragma once

#include "ResourceDirectory.h"

#include <QString>

#include <stdexcept>

namespace content {

// Raised when no resource answers to a topic's name. what() holds the message in UTF-8.
class ResourceNotFound : public std::runtime_error
{
public:
    explicit ResourceNotFound(const QString &resourceName);
};

// The display text of the topic at a list index (0 for the first entry), with CR LF line
// breaks. Each call finds, decodes and transforms the resource anew; nothing is cached.
QString ReadTopicText(int index);
QString ReadTopicText(int index, const ResourceDirectory &resources);

// The reader's steps after lookup, for any bytes: pick the encoding by byte-order mark,
// decode, normalise the line breaks and turn "<br>" into CR LF. Never throws.
QString topicTextFromBytes(QByteArrayView bytes);

} // namespace content
