// The outcome of reading or writing a .lgt file: success, or a failure with a
// message fit to show the user (the path and the reason).
#pragma once

#include <string>
#include <system_error>
#include <utility>

class FileResult {
public:
    static FileResult Success() { return FileResult(true, {}); }
    static FileResult Failure(std::string Message) { return FileResult(false, std::move(Message)); }

    // "Cannot <Doing> <Path>: <Why>", the form of every file message.
    static FileResult Failure(const std::string& Doing, const std::string& Path,
                              const std::string& Why) {
        return Failure("Cannot " + Doing + " " + Path + ": " + Why);
    }

    // The system's words for an errno value, such as "Permission denied".
    static std::string SystemReason(int Error) {
        return std::error_code(Error, std::generic_category()).message();
    }

    bool Ok() const { return m_Ok; }
    explicit operator bool() const { return m_Ok; }
    const std::string& Message() const { return m_Message; }

private:
    FileResult(bool Ok, std::string Message) : m_Ok(Ok), m_Message(std::move(Message)) {}

    bool m_Ok;
    std::string m_Message;
};
