/*
 * Checks that a default ErrorMessage has empty texts, and that replacing the message leaves the
 * title from the constructor alone.
 */
#include "golf/model/ErrorMessage.h"

#include <gtest/gtest.h>

using golf::ErrorMessage;

TEST(ErrorMessage, EmptyByDefaultAndKeepsWhatIsSet)
{
    ErrorMessage empty;
    EXPECT_TRUE(empty.getTitle().isEmpty());
    EXPECT_TRUE(empty.getMessage().isEmpty());

    ErrorMessage msg("SI is not valid", "first");
    msg.setMessage("second");
    EXPECT_EQ(msg.getTitle(), "SI is not valid");
    EXPECT_EQ(msg.getMessage(), "second");
}
