"""Prints, as one line of JSON, what a real mail parser finds in an .eml file."""

import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as file:
    mail = email.message_from_binary_file(file, policy=email.policy.strict)

body = mail.get_body()
found = {
    "headers": {name: str(value) for name, value in mail.items()},
    "bodyType": body.get_content_type(),
    "body": body.get_content(),
    "attachments": {part.get_filename(): list(part.get_content()) for part in mail.iter_attachments()},
}
print(json.dumps(found))
