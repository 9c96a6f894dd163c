<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Headliner developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!--
  scriptingNews2.xsl - reads feeds whose root element is "scriptingNews"
  (format version 2.0b1). The channel is described by header/channelTitle,
  channelLink, channelDescription and lastBuildDate; each item holds its
  words in "text" and one or more "link" elements, each with a "url" and the
  "linetext" (the words of the text that carry that link).

  One document is one channel. Writes the normalised news document the
  reader parses:

    <rdf:RDF>                       root, in the RDF syntax namespace
      <channel>                     RSS 0.90 namespace, unprefixed
        <title/> <link/> <description/>
        <lastBuildDate/>            only when the header carries a date
        <item> <title/> <link/> <description/> </item> ...
      </channel>
    </rdf:RDF>

  An item's description is its text, its link the first link's url, and its
  title the first non-blank linetext; an item without one is titled with the
  start of its text. Everything is copied as text.
-->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
    xmlns="http://my.netscape.com/rdf/simple/0.9/">

  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>

  <!-- How many characters of an item's text make a title when no link names
       it; long enough to recognise the item in the news tree. -->
  <xsl:variable name="titleLength" select="60"/>

  <!-- Always exactly one root element; any other root gives a channel-less
       result rather than no document at all. -->
  <xsl:template match="/">
    <rdf:RDF>
      <xsl:apply-templates select="scriptingNews"/>
    </rdf:RDF>
  </xsl:template>

  <xsl:template match="scriptingNews">
    <xsl:variable name="built" select="header/lastBuildDate[normalize-space()][1]"/>
    <xsl:variable name="published" select="header/pubDate[normalize-space()][1]"/>
    <channel>
      <title><xsl:value-of select="normalize-space(header/channelTitle)"/></title>
      <link><xsl:value-of select="normalize-space(header/channelLink)"/></link>
      <description><xsl:value-of select="header/channelDescription"/></description>
      <!-- Without a date the element is left out and the reader stamps the
           channel with the time it was read. -->
      <xsl:choose>
        <xsl:when test="$built">
          <lastBuildDate><xsl:value-of select="normalize-space($built)"/></lastBuildDate>
        </xsl:when>
        <xsl:when test="$published">
          <lastBuildDate><xsl:value-of select="normalize-space($published)"/></lastBuildDate>
        </xsl:when>
      </xsl:choose>
      <xsl:apply-templates select="item"/>
    </channel>
  </xsl:template>

  <xsl:template match="item">
    <!-- value-of takes the text content, so markup inside "text" is reduced
         to its words. -->
    <xsl:variable name="words" select="normalize-space(text)"/>
    <xsl:variable name="linetext" select="normalize-space(link/linetext[normalize-space()][1])"/>
    <item>
      <title>
        <xsl:choose>
          <xsl:when test="$linetext != ''">
            <xsl:value-of select="$linetext"/>
          </xsl:when>
          <xsl:when test="string-length($words) > $titleLength">
            <xsl:value-of select="concat(substring($words, 1, $titleLength), '...')"/>
          </xsl:when>
          <xsl:otherwise>
            <xsl:value-of select="$words"/>
          </xsl:otherwise>
        </xsl:choose>
      </title>
      <link><xsl:value-of select="normalize-space(link/url)"/></link>
      <description><xsl:value-of select="text"/></description>
    </item>
  </xsl:template>

</xsl:stylesheet>
