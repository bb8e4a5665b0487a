#include "ReadingAids.h"

#include "EditionSwitch.h"
#include "FindInTopic.h"
#include "HandlerErrors.h"
#include "ReadAloud.h"
#include "SearchBook.h"
#include "TextZoom.h"

#include <QShortcut>
#include <QWidget>

void installReadingAids(TForm1 *form)
{
    new TextZoom(form);
    auto *find = new FindInTopic(form);
    auto *search = new SearchBook(form);
    // A match in the topic may no more hide under the search window than a hit.
    QObject::connect(find, &FindInTopic::matchSelected, search, &SearchBook::keepClearOf);
    // In this order their entries follow each other in the text view's context menu.
    new ReadAloud(form);
    new EditionSwitch(form);
}

namespace aids {

QShortcut *bindKey(QWidget *window, const QKeySequence &keys, std::function<void()> handler)
{
    auto *key = new QShortcut(keys, window);
    QObject::connect(key, &QShortcut::activated, window,
        [handler = std::move(handler)] { shell::runHandler(handler); });
    return key;
}

} // namespace aids
