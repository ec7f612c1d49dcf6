/*
 * Builds the short text that marks a line with its inclusion character, author and local date.
 */
#include "workbench/editing/developer_stamp.h"

#include <cstdio>
#include <ctime>
#include <string>

CDynString DeveloperStamp(char inclusion, const CDynString& initials, std::int32_t timeStamp) {
    if (initials.GetLength() == 0 || inclusion == '\0') {
        return CDynString();
    }
    const char shown = std::string("(){}[]").find(inclusion) != std::string::npos ? '~' : inclusion;
    const std::time_t when = timeStamp;
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    // tm counts months from 0 and years from 1900, so tm_mon 2, tm_mday 7 and tm_year 99 give " 3/
    // 7/1999".
    std::snprintf(date, sizeof date, "%2d/%2d/%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    std::string text = " {";
    text.push_back(shown);
    text.append(" ").append(initials.GetStr(), initials.GetLength()).append(" ");
    text.append(date).append("}");
    return CDynString(text.c_str());
}
