// A second start reaches the run that holds the patient file and brings its window forward;
// with nobody listening it says so; the socket goes with the run.

#include "SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString SocketFile(const QString& patientFile)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           InstanceSocketName(patientFile);
}

TEST(SingleInstanceTest, ASecondStartBringsTheRunningWindowForward)
{
    QTemporaryDir dir;
    const QString patient = dir.filePath(QStringLiteral("kelmora.ini"));
    EXPECT_FALSE(RaiseRunningInstance(patient));
    {
        QWidget window;
        window.setWindowState(Qt::WindowMinimized);
        RunningInstance running(patient);
        ASSERT_TRUE(running.Listening());
        running.SetWindow(&window);
        EXPECT_TRUE(QFile::exists(SocketFile(patient)));

        // Another path to the same file reaches the same run.
        const QString samePatient = dir.path() + QStringLiteral("/./kelmora.ini");
        EXPECT_TRUE(RaiseRunningInstance(samePatient));
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isVisible(); }));
        EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
        // Another patient file has nobody listening.
        EXPECT_FALSE(RaiseRunningInstance(dir.filePath(QStringLiteral("autre.ini"))));
    }
    EXPECT_FALSE(QFile::exists(SocketFile(patient)));
    EXPECT_FALSE(RaiseRunningInstance(patient));
}

TEST(SingleInstanceTest, ASocketLeftByAKilledRunIsReplaced)
{
    QTemporaryDir dir;
    const QString patient = dir.filePath(QStringLiteral("kelmora.ini"));
    {
        QFile left(SocketFile(patient));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    RunningInstance running(patient);
    EXPECT_TRUE(running.Listening());
    EXPECT_TRUE(RaiseRunningInstance(patient));
}

} // namespace
