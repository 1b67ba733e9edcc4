/*
 * Gives file, archive and memory failures one base, so a single catch of CException handles them
 * all and can show their message, while the derived classes add a cause code to tell failures
 * apart.
 */
#pragma once

#include <QtCore/QString>

#include <exception>

// The framework's exceptions: file, archive and memory failures.
class CException : public std::exception {
public:
    explicit CException(QString message = QString()) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& Message() const { return m_message; }

private:
    QString m_message;
    // Built from m_message, so it must stay declared after it. Keeping the bytes here makes the
    // pointer from what() valid while the exception lives.
    QByteArray m_utf8;
};

class CFileException : public CException {
public:
    enum Cause { genericException = 1, fileNotFound, accessDenied, diskFull, endOfFile };
    CFileException(Cause cause, QString message) : CException(std::move(message)), m_cause(cause) {}
    Cause m_cause;
};

class CArchiveException : public CException {
public:
    // Numbered separately from CFileException::Cause: endOfFile is 3 here but 5 there.
    enum Cause { genericException = 1, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(Cause cause, QString message = QString())
        : CException(std::move(message)), m_cause(cause) {}
    Cause m_cause;
};

class CMemoryException : public CException {
public:
    CMemoryException() : CException(QStringLiteral("out of memory")) {}
};
