#pragma once

#include <QString>

// The text of a UTF-8 content resource such as ":/content/chapter1/page2.html";
// empty when the resource is missing or unreadable.
QString ContentText(const QString &path);
