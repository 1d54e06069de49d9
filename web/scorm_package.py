#!/usr/bin/env python3
"""Packs the built page into a zip that a learning management system imports as one
activity (SCORM 1.2 content package): imsmanifest.xml at the top, naming one SCO that
launches index.html, and every file of the page beside it.

    scorm_package.py SITE_FOLDER ZIP_FILE
"""
import os
import sys
import zipfile
from xml.sax.saxutils import quoteattr

MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="MERIDOX-PACKAGE" version="1.0"
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="MERIDOX-COURSE">
    <organization identifier="MERIDOX-COURSE">
      <title>MERIDOX</title>
      <item identifier="MERIDOX-ITEM" identifierref="MERIDOX-SCO" isvisible="true">
        <title>MERIDOX: algebra word problems</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="MERIDOX-SCO" type="webcontent" adlcp:scormtype="sco" href="index.html">
{files}
    </resource>
  </resources>
</manifest>
"""


def page_files(site):
    """The page's files, as paths with forward slashes from the folder's top, sorted."""
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            found.append(path)
    return sorted(found)


def manifest(files):
    lines = "\n".join("      <file href=%s/>" % quoteattr(path) for path in files)
    return MANIFEST.format(files=lines)


def main(argv):
    if len(argv) != 3:
        print("usage: scorm_package.py SITE_FOLDER ZIP_FILE", file=sys.stderr)
        return 2
    site, target = argv[1], argv[2]
    if not os.path.isfile(os.path.join(site, "index.html")):
        print("scorm_package.py: %s holds no built page (index.html)" % site, file=sys.stderr)
        return 1
    files = [path for path in page_files(site) if path != "imsmanifest.xml"]
    temporary = target + ".part"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr("imsmanifest.xml", manifest(files))
        for path in files:
            package.write(os.path.join(site, path), path)
    os.replace(temporary, target)
    print("MERIDOX: the course package is %s (%d files)" % (target, len(files) + 1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
