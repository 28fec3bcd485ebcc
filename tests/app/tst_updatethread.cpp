#include <QList>
#include <QTest>

#include "imageitem.h"
#include "processinglist.h"
#include "updatethread.h"

namespace {

// Hands out its items; the GUI's stop request arrives while the worker takes the first one.
class StoppingList : public ProcessingList
{
public:
    QList<QSharedPointer<ImageItem>> items;
    QList<QSharedPointer<ImageItem>> processed;
    UpdateThread* thread = nullptr;
    int stopAtTake = 0;
    int takes = 0;

    QSharedPointer<ImageItem> getItem() override
    {
        if (++takes == stopAtTake)
            thread->stop();
        return items.isEmpty() ? QSharedPointer<ImageItem>() : items.takeFirst();
    }
    void itemProcessed(const QSharedPointer<ImageItem>& item) override { processed << item; }
};

class CountingImage : public LocalImage
{
public:
    using LocalImage::LocalImage;
    int loads = 0;
    void loadThumbnail(const QSize& size, bool = true) override
    {
        ++loads;
        setThumbnail(QImage(size, QImage::Format_RGB32));
    }
};

} // namespace

class TestUpdateThread : public QObject
{
    Q_OBJECT

private slots:
    void stopLosesNoItem_data();
    void stopLosesNoItem();
    void itemsWithThumbnailsAreSkipped();
    void stopBeforeStartHolds();
};

void TestUpdateThread::stopLosesNoItem_data()
{
    QTest::addColumn<int>("stopAtTake");
    QTest::newRow("first take") << 1;
    QTest::newRow("third take") << 3;
    QTest::newRow("never") << 0;
}

void TestUpdateThread::stopLosesNoItem()
{
    QFETCH(int, stopAtTake);
    UpdateThread thread(QSize(100, 100));
    StoppingList list;
    list.thread = &thread;
    list.stopAtTake = stopAtTake;
    QList<QSharedPointer<ImageItem>> all;
    for (int i = 0; i < 5; ++i)
        all << QSharedPointer<ImageItem>(new CountingImage(QStringLiteral("/p/%1.jpg").arg(i)));
    list.items = all;
    thread.setProcessingList(&list);
    thread.start();
    QVERIFY(thread.wait(10000));
    // Every item is either done or still waiting for the next run.
    QCOMPARE(list.processed.size() + list.items.size(), all.size());
    QCOMPARE(list.processed.size(), stopAtTake == 0 ? 5 : stopAtTake);
    for (const auto& item : std::as_const(list.items))
        QVERIFY(item->thumb().isNull());
}

void TestUpdateThread::itemsWithThumbnailsAreSkipped()
{
    UpdateThread thread(QSize(100, 100));
    StoppingList list;
    list.thread = &thread;
    auto* done = new CountingImage(QStringLiteral("/p/done.jpg"));
    done->setThumbnail(QImage(10, 10, QImage::Format_RGB32));
    auto* todo = new CountingImage(QStringLiteral("/p/todo.jpg"));
    list.items << QSharedPointer<ImageItem>(done) << QSharedPointer<ImageItem>(todo);
    thread.setProcessingList(&list);
    thread.start();
    QVERIFY(thread.wait(10000));
    QCOMPARE(done->loads, 0);
    QCOMPARE(todo->loads, 1);
    QCOMPARE(list.processed.size(), 1);
}

// The window stops the workers before it publishes; a worker that had not got going yet must not
// undo that stop and load the whole queue first.
void TestUpdateThread::stopBeforeStartHolds()
{
    UpdateThread thread(QSize(100, 100));
    StoppingList list;
    list.thread = &thread;
    for (int i = 0; i < 3; ++i)
        list.items << QSharedPointer<ImageItem>(new CountingImage(QStringLiteral("/p/%1.jpg").arg(i)));
    thread.setProcessingList(&list);
    thread.stop();
    thread.start();
    QVERIFY(thread.wait(10000));
    QCOMPARE(list.processed.size(), 0);
    QCOMPARE(list.items.size(), 3);

    // Started again on purpose, it works through the queue.
    thread.resume();
    thread.start();
    QVERIFY(thread.wait(10000));
    QCOMPARE(list.processed.size(), 3);
}

QTEST_GUILESS_MAIN(TestUpdateThread)
#include "tst_updatethread.moc"
