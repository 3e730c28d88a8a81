#pragma once
// Run-time errors in the style of the original runtime: a number, a description and a
// source. Procedures that "raise" throw VbError; error handlers catch it (and
// std::exception) and report through the program's error reporter.
#include <QString>
#include <stdexcept>

namespace plat {

// Error numbers of the original runtime that the logic tests for.
enum VbErrorNumber : int {
    kErrOverflow = 6,
    kErrSubscriptOutOfRange = 9,
    kErrDivisionByZero = 11,
    kErrTypeMismatch = 13,
    kErrFileNotFound = 53,
    kErrFileAlreadyOpen = 55,
    kErrDiskFull = 61,
    kErrPermissionDenied = 70,
    kErrPathNotFound = 76,
    kErrInvalidPropertyValue = 380,
    kErrCancel = 32755,          // common dialog cancelled
};

// Base of the errors raised by our own classes ("automation error base" + n).
constexpr int kAutomationErrorBase = static_cast<int>(0x80040000u - 0x100000000ull);

class VbError : public std::runtime_error {
public:
    VbError(int number, QString description, QString source = {})
        : std::runtime_error(description.toStdString()),
          number_(number), description_(std::move(description)), source_(std::move(source)) {}
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

private:
    int number_;
    QString description_;
    QString source_;
};

} // namespace plat
