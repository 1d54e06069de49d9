// placeholder replaced by the documentation text
