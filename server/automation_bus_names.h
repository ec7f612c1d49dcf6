/*
 * Constants for the bus side of the server: interface names, object path prefixes and the error
 * names sent back to clients.
 */
#pragma once

// The names under which the server's objects and errors travel on the bus.
inline constexpr const char* kMtApiInterface = "org.varnemont.Tessaline.MTApi1";
inline constexpr const char* kClassFactoryInterface = "org.varnemont.Tessaline.ClassFactory1";
inline constexpr const char* kSessionInterface = "org.varnemont.Tessaline.Session1";
// Both prefixes end in a slash because the server appends the rest directly: the first session's
// path is this session prefix plus "1".
inline constexpr const char* kClassPathPrefix = "/org/varnemont/Tessaline/Class/";
inline constexpr const char* kSessionPathPrefix = "/org/varnemont/Tessaline/Session/";

inline constexpr const char* kAccessDeniedError = "org.freedesktop.DBus.Error.AccessDenied";
inline constexpr const char* kUnknownObjectError = "org.freedesktop.DBus.Error.UnknownObject";
inline constexpr const char* kInvalidArgsError = "org.freedesktop.DBus.Error.InvalidArgs";
inline constexpr const char* kOutOfMemoryError = "org.varnemont.Tessaline.Error.OutOfMemory";
inline constexpr const char* kTooLargeError = "org.varnemont.Tessaline.Error.TooLarge";
