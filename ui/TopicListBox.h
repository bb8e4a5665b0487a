#pragma once

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

// The topic list keeps one entry selected once the reader has chosen one, as a
// single-selection list box does: a Ctrl+click or Ctrl+Space that would clear the
// selection selects the entry instead. An entry too long for the list's width is cut
// short with "…"; resting the pointer on it shows the whole title.
class TopicListBox : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

    bool isElided(const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QRect place = visualRect(index).intersected(viewport()->rect());
        return itemDelegateForIndex(index)->sizeHint(option, index).width() > place.width();
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event) const override
    {
        QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        if (command.testFlag(QItemSelectionModel::Toggle)
            || command.testFlag(QItemSelectionModel::Deselect))
            command = QItemSelectionModel::ClearAndSelect;
        return command;
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QListWidget::viewportEvent(event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && isElided(index))
            QToolTip::showText(
                help->globalPos(), index.data().toString(), viewport(), visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
};
