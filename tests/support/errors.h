// The check of an error's kind and whole message.
#pragma once

#include <gmock/gmock.h>

#include "platform/runtime/errors.h"

#define EXPECT_ERROR(statement, Kind, message) EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Kind>(message))
